/*
 * Calls GLX and Xlib through function pointers found at run time, to copy rectangles of the back
 * buffer to an X11 window. ofCurrentContext fills in the display, the drawable and the pointers or
 * answers nothing, so the other methods call the pointers without checking them. show and swap
 * send their requests through answers, which installs an error handler, waits for the server and
 * turns an error into false. getWindowSize and setTitle call Xlib directly, under whichever
 * handler is installed.
 */
#include "engine/render/GlxSurface.h"

#include <cmath>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>

namespace moonharbor::engine {
namespace {

// The few GLX and Xlib names this needs. The types stay opaque, so no X11 header is required.
constexpr int kScreen = 0x800C;        // GLX_SCREEN
constexpr unsigned long kWmName = 39;  // XA_WM_NAME
constexpr int kReplaceProperty = 0;    // PropModeReplace
using GetCurrent = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);

// The cast checks nothing, so the aliases above have to match the real signatures.
template <class Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Matches whole names between spaces. A name that is only the beginning of a longer one, as
// "GLX_a" is of "GLX_ab", ends before a letter instead of a space, and the search goes on one
// character later.
bool lists(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos;
         at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

// Xlib's handler for errors reports and ends the process; while a request of ours is answered, this one
// notes the error instead. A handler is a plain function, and Xlib calls it on the thread that waits for the
// answer, hence a flag for each thread.
thread_local bool refused = false;

int noteRefusal(void*, void*) {
    refused = true;
    return 0;
}

}  // namespace

std::optional<GlxSurface> GlxSurface::ofCurrentContext() {
    // Elsewhere the lookup can answer with stubs for any name, so GLX is asked only where SDL uses it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return std::nullopt;
    const auto currentContext = lookUp<GetCurrent>("glXGetCurrentContext");
    const auto currentDisplay = lookUp<GetCurrent>("glXGetCurrentDisplay");
    const auto currentDrawable = lookUp<GetCurrentDrawable>("glXGetCurrentDrawable");
    const auto queryContext = lookUp<QueryContext>("glXQueryContext");
    const auto queryExtensions = lookUp<QueryExtensions>("glXQueryExtensionsString");
    // On X11 a context can also come from EGL; GLX's current context is then not SDL's, and
    // nothing here applies to it.
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions ||
        currentContext() != SDL_GL_GetCurrentContext()) {
        return std::nullopt;
    }

    GlxSurface surface;
    surface.display_ = currentDisplay();
    surface.drawable_ = currentDrawable();
    int screen = 0;
    queryContext(surface.display_, currentContext(), kScreen, &screen);
    const char* listed = queryExtensions(surface.display_, screen);
    const std::string_view extensions = listed ? listed : "";
    if (!lists(extensions, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    surface.copySubBuffer_ = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
    surface.swapBuffers_ = lookUp<SwapBuffers>("glXSwapBuffers");
    if (!surface.copySubBuffer_ || !surface.swapBuffers_) return std::nullopt;

    // RTLD_NOLOAD finds Xlib only if it is loaded already. The display belongs to that library, so
    // a newly loaded one would be of no use.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return std::nullopt;
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(xlib, name));
        return function != nullptr;
    };
    const bool found = find(surface.getGeometry_, "XGetGeometry") &&
                       find(surface.setErrorHandler_, "XSetErrorHandler") && find(surface.sync_, "XSync") &&
                       find(surface.internAtom_, "XInternAtom") &&
                       find(surface.changeProperty_, "XChangeProperty");
    // This gives back only the reference that dlopen added.
    dlclose(xlib);
    if (!found) return std::nullopt;
    return surface;
}

Size GlxSurface::getWindowSize() const {
    unsigned long root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    getGeometry_(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<float>(width), static_cast<float>(height)};
}

template <class Call>
bool GlxSurface::answers(Call call) const {
    refused = false;
    // Requests are queued and their errors come back later, so the handler has to stay until the
    // sync has brought them in. Restoring the previous one earlier would hand it our errors. The
    // sync's 0 leaves waiting events in the queue.
    const ErrorHandler previous = setErrorHandler_(noteRefusal);
    call();
    sync_(display_, 0);
    setErrorHandler_(previous);
    return !refused;
}

bool GlxSurface::show(std::span<const Rect> areas) const {
    return answers([&] {
        for (const Rect& area : areas) {
            // Edges round outwards so that no touched pixel is missed: from x 10.2 to 20.5 the
            // copy starts at 10 and is 21 - 10 = 11 wide.
            const auto x = static_cast<int>(std::floor(area.x));
            const auto y = static_cast<int>(std::floor(area.y));
            copySubBuffer_(display_, drawable_, x, y, static_cast<int>(std::ceil(area.right())) - x,
                           static_cast<int>(std::ceil(area.top())) - y);
        }
    });
}

bool GlxSurface::swap() const {
    return answers([&] { swapBuffers_(display_, drawable_); });
}

void GlxSurface::setTitle(const std::string& title) const {
    const unsigned long utf8 = internAtom_(display_, "UTF8_STRING", 0);
    // With format 8 the length counts bytes, so the text needs no terminator.
    changeProperty_(display_, drawable_, kWmName, utf8, 8, kReplaceProperty,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

}  // namespace moonharbor::engine
