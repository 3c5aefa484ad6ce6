/*
 * Sets up the process, runs the client as the options ask, and turns an exception that gets this
 * far into one line on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/base/Allocator.h"
#include "host/Host.h"
#include "host/Options.h"

int main(int argc, char** argv) {
    moonharbor::engine::allocator::setUp();
    // Into a pipe or a file, stdout would otherwise hold lines back until its buffer fills.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    std::signal(SIGPIPE, SIG_IGN);  // SDL turns SIGINT and SIGTERM into a closed window.
    try {
        if (const auto options = moonharbor::Options::parse(argc, argv)) {
            moonharbor::Host(*options).run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "moonharbor: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
