// How the C library's allocator treats memory the program frees. Preparing and writing a
// large report allocates and frees many megabytes page after page (the XML trees, the
// datasets, the PDF writer's page buffers); by default the allocator hands every freed
// block at the heap's top back to the system and asks for it again a moment later, and
// the page faults of that churn cost a third of the processor time of a long report.
#pragma once

// Keeps freed memory for reuse up to a bound (64 MiB at the heap's top), takes blocks of
// up to 32 MiB from the heap instead of mapping each on its own, and grows the heap in
// steps of 16 MiB. Call once, at start-up, before the first large allocation.
void KeepFreedMemoryForReuse();
