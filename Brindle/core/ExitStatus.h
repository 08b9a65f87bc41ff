// The command line's exit statuses, told apart so that scripts can act on
// them. They live in the core because the window says them too, for work the
// command line hands it.
#pragma once

inline constexpr int kExitDone = 0;         // done (and, where names were read back, they match)
inline constexpr int kExitRefused = 1;      // a file, setup or name was refused: nothing was sent
inline constexpr int kExitUsage = 2;        // the command line is wrong (or the window has no display)
inline constexpr int kExitNoUnit = 3;       // no unit found, or found but not openable
inline constexpr int kExitInUse = 4;        // the unit is in use by another program
inline constexpr int kExitUnitFailed = 5;   // the unit stopped answering, was removed, or its names could not be read
inline constexpr int kExitMismatch = 6;     // sent, but the names read back do not match
inline constexpr int kExitInterrupted = 7;  // Ctrl+C or SIGTERM
inline constexpr int kExitNotWritten = 8;   // a file (the record, a setup, an export) could not be written; the earlier file is kept
inline constexpr int kExitNoSound = 9;      // no sound output: no sound server, or no device
