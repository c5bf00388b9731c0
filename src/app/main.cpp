#include "engine/base/log.h"

int main() {
    engine::log::Info("Holdfire");
    return 0;
}
