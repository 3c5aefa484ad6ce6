/*
 * Starts a private Xvfb and acts on it through a second client connection, peer_, which the
 * constructor opens after pointing DISPLAY at the new server. SDL has to open its video only after
 * this object exists, or it looks for another display. currentWindow() asks SDL for the window id
 * that resize() and pixels() then use over peer_.
 */
#include "engine/XServer.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <sys/wait.h>

#include "support/engine/Xvfb.h"

namespace moonharbor::test {
namespace {

/// The test links no Xlib of its own: the one that SDL loads serves.
template <class Function>
Function* xlib(const char* name) {
    // Loaded once and never closed, so the function pointers stay good until the process ends.
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY);
    void* function = library ? dlsym(library, name) : nullptr;
    if (!function) throw std::runtime_error(std::string("no Xlib function ") + name);
    return reinterpret_cast<Function*>(function);
}

Display* display(void* peer) {
    return static_cast<Display*>(peer);
}

}  // namespace

XServer::XServer() {
    // It ends once the test's connections close, even when the test dies first.
    const Xvfb server = startXvfb("1280x1024x24", {"-terminate"});
    server_ = server.pid;
    const std::string& display = server.display;
    setenv("DISPLAY", display.c_str(), 1);
    peer_ = xlib<decltype(XOpenDisplay)>("XOpenDisplay")(display.c_str());
    if (!peer_) throw std::runtime_error("cannot reach Xvfb");
}

XServer::~XServer() {
    if (peer_) xlib<decltype(XCloseDisplay)>("XCloseDisplay")(display(peer_));
    kill(server_, SIGTERM);
    // Reaps the child, which would otherwise stay a zombie until the test process ends.
    waitpid(server_, nullptr, 0);
}

unsigned long XServer::currentWindow() {
    SDL_SysWMinfo info;
    // SDL fills in the struct only for a caller that states its version first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("no X window is current");
    return info.info.x11.window;
}

void XServer::resize(unsigned long window, int width, int height) const {
    xlib<decltype(XResizeWindow)>("XResizeWindow")(display(peer_), window, width, height);
    // XResizeWindow merely queues a request. XSync sends it and waits for the server to process
    // it; False keeps the events already queued.
    xlib<decltype(XSync)>("XSync")(display(peer_), False);
}

std::vector<unsigned long> XServer::pixels(unsigned long window, int width, int height) const {
    XImage* image = xlib<decltype(XGetImage)>("XGetImage")(display(peer_), window, 0, 0, width, height,
                                                           AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window");
    std::vector<unsigned long> pixels;
    // Pixel (x, y) ends up at index y * width + x. The mask drops what lies above the 24 bits of
    // colour, so 0xFF102030 becomes 0x102030.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
    }
    XDestroyImage(image);
    return pixels;
}

}  // namespace moonharbor::test
