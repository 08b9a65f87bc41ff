// The frame parser: a seven-state machine that rebuilds frames from the
// receive ring buffer, checks length and CRC, resynchronises on the next
// head byte after any error, and hands every good frame to C_CMD_CallBack.
// Everything here runs on the receive thread.
#pragma once

#include <chrono>
#include <cstdint>

// Sets the state to "hunt for head 1"; keeps the bytes already assembled.
void DUP_init();
// One pass: runs state functions until one leaves the state unchanged.
void DUP_Unpack();

void DUP_UnpackCASE0();
void DUP_UnpackCASE1();
void DUP_UnpackCASE2();
void DUP_UnpackCASE3();
void DUP_UnpackCASE4();
void DUP_UnpackCASE5();
void DUP_UnpackCASE6();

// The receive loop: waits briefly for the unit, then runs a pass as soon as
// bytes arrive (and every 10 ms while bytes are held) until the unit it
// started with is gone (even when another is already held in its place),
// and finally empties the ring buffer. One loop runs at a time: a new one
// waits for the one before to end.
void ReceiveThread();
// Any thread: waits at most `limit` for a receive loop that is still serving
// a unit that went to end, so the ring buffer it empties as it ends no
// longer holds anything. True when no loop of a departed unit runs.
bool DUP_AwaitLoopOfDepartedUnit(std::chrono::milliseconds limit);

// Blocks the calling thread for `ms` milliseconds.
void Delay_ms(std::int32_t ms);

// For tests and fuzzing only, while no receive loop runs: forgets the frame
// being assembled and hunts for head 1 again, so one input's dangling header
// cannot swallow the next input's bytes.
void DUP_Reset();

// Parser state, for tests and diagnostics.
std::uint8_t DUP_Step();
std::uint16_t DUP_ValidDataCount();

// For tests, fuzzing and benchmarks that drive the parser without the receive
// loop: parser passes until one changes nothing (a pass drops at most one
// stray byte while hunting, as the receive loop's next pass would).
void DUP_UnpackUntilIdle();
