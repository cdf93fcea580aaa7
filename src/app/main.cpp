/*
 * Parses the command line into options; a code returned by parsing ends the program at once,
 * otherwise the app runs and its result is the exit code.
 */
#include "app/lib/AppOptions.h"
#include "app/lib/AppRunner.h"

int main(int argc, char** argv) {
    vz::AppOptions options;
    if (auto code = vz::AppOptions::Parse(argc, argv, options)) return *code;
    return vz::AppRunner(std::move(options)).Run();
}
