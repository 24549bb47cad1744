#pragma once
// Pictures at a large zoom take megabytes each (a portrait at 3x is drawn at 1500 x 1800 before it is
// scaled down), drawn on a worker thread and resampled on the screens' thread. By default the C
// library raises the size it hands straight to the system after the first such block is freed, and
// keeps every later one in the thread's own pool, where it stays resident for the rest of the run.

class QCoreApplication;

namespace varnok {

// Every block of a megabyte or more (a portrait at 2.5x, the title at 2x) comes from the system and
// goes back to it when freed; smaller blocks are pooled as ever. Called once, before any thread starts.
void ReturnLargeBlocksToSystem();

// While a window is dragged to a new size (sizes in quick succession, one a frame), large blocks are
// pooled too: each frame's window buffer (13 MB at 3x) and pictures reuse the last frame's memory,
// where a block fresh from the system costs a page fault for every 4 kB the first painting touches,
// most of a frame's time. Once no window has changed its size for half a second, the pool's free
// memory goes back to the system and large blocks come from it again. A single resize (a window
// shown, a step of the zoom keys) pools nothing.
void PoolLargeBlocksWhileResizing(QCoreApplication& app);

} // namespace varnok
