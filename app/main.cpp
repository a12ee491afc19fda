#include "engine/Debug.hpp"

int main() {
    engine::Debug::Log("wrenfall: starting");
    return 0;
}
