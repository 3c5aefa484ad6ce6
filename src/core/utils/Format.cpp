#include "core/utils/Format.h"

namespace moonharbor::Common {

std::string fillFormat(std::string_view format, std::initializer_list<std::string> values) {
    std::string text;
    const auto* value = values.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%' || format[++at] == '%') {
            text += format[at];
        } else {
            text += *value++;
        }
    }
    return text;
}

}  // namespace moonharbor::Common
