#include "engine/render/GlxSurface.h"

#include <cmath>
#include <string_view>

#include <SDL.h>

namespace moonharbor::engine {
namespace {

// The few GLX names this needs. The types stay opaque, so no X11 header is required.
constexpr int kScreen = 0x800C;  // GLX_SCREEN
using GetCurrent = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);

template <class Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool lists(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos;
         at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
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
    if (!surface.copySubBuffer_) return std::nullopt;
    return surface;
}

void GlxSurface::show(const Rect& area) const {
    const auto x = static_cast<int>(std::floor(area.x));
    const auto y = static_cast<int>(std::floor(area.y));
    copySubBuffer_(display_, drawable_, x, y, static_cast<int>(std::ceil(area.right())) - x,
                   static_cast<int>(std::ceil(area.top())) - y);
}

}  // namespace moonharbor::engine
