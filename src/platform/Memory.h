#pragma once

namespace memory {

/// Has the allocator keep large blocks that are freed, such as the pictures that come and go with
/// each page, for reuse. Otherwise each is mapped anew from the system, and touching its pages for
/// the first time took longer than building the page around it. Call once, before the first page.
void keepLargeBlocks();

} // namespace memory
