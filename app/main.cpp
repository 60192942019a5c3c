#include "engine/core/Log.h"

int main() {
    mirel::Log::Info("Mirel");
    return 0;
}
