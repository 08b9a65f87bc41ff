// AddressSanitizer's defaults for every fuzz target.
//
// It records the stack of every allocation and free, to show them in a
// report; the targets allocate on every input (labels, queued hand-overs,
// file images), and that recording was up to a tenth of a run. Finding faults
// does not need it: every access is still checked, and every fault still
// stops the run with its own stack and the input saved. To see where the
// memory of a fault was allocated and freed, run the saved input again with
// ASAN_OPTIONS=malloc_context_size=30 (ASAN_OPTIONS overrides this).
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0";
}
