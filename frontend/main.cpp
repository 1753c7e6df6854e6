/*
 * Hands the runtime the program's entry point and its failure handler.
 */
#include "frontend/driver.hpp"
#include "frontend/failures.hpp"
#include "runtime/process/start.hpp"

int main(int argc, char** argv) {
  Runtime::start(argc, argv, {.main = Main::main, .topLevelHandler = Main::topLevelHandler});
}
