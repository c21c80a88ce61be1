#include "cli/record_texts.h"

#include "cli/latin1.h"
#include "core/field_text.h"

namespace zelk::cli {

std::string StoreUtf8Text(char* field, std::size_t width, std::string_view utf8) {
    const Latin1Result converted = Utf8ToLatin1(utf8);
    if (converted.refusal != Latin1Refusal::None) return std::string(DescribeRefusal(converted.refusal));
    if (!StoreFieldText(field, width, converted.bytes)) {
        return "longer than " + std::to_string(width - 1) + " characters";
    }
    return {};
}

}  // namespace zelk::cli
