/*
 * Holds the process's one Inspector, empty until the wiring fills it.
 */
#include "app/runtime/inspector.h"

namespace holdfire {

Inspector& GameInspector() {
    static Inspector inspector;
    return inspector;
}

}  // namespace holdfire
