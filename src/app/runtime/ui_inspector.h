// Fills playtest's view of the interface: the pages that are up and the
// buttons a tap would reach.
#pragma once

namespace holdfire {

void WireUiInspector();

}  // namespace holdfire
