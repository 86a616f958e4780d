// Freed memory stays with the process for reuse instead of going back to the system.
#include "platform/system/Allocator.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>

TEST(Allocator, LargeBlocksComeFromTheHeapAndStayAfterBeingFreed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer brings an allocator of its own; the C library's settings do not apply";
#endif
    KeepFreedMemoryForReuse();
    constexpr size_t kBlock = 8 * 1024 * 1024;
    const struct mallinfo2 before = mallinfo2();
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    const struct mallinfo2 taken = mallinfo2();
    // Not a mapping of its own (by default a block this large is one).
    EXPECT_EQ(taken.hblkhd, before.hblkhd);
    std::free(block);
    // Still the process's: the heap keeps the freed block for the next request.
    EXPECT_GE(mallinfo2().arena, before.arena + kBlock);
    EXPECT_GE(mallinfo2().fordblks, kBlock);
}
