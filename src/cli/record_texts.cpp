#include "cli/record_texts.h"

#include "cli/latin1.h"
#include "core/bot_defaults.h"
#include "core/field_text.h"
#include "core/text_rules.h"

namespace zelk::cli {

std::string StoreUtf8Text(const RecordField& field, char* dest, std::string_view utf8) {
    const Latin1Result converted = Utf8ToLatin1(utf8);
    if (converted.refusal != Latin1Refusal::None) return std::string(DescribeRefusal(converted.refusal));
    if (const TextFault fault = EnteredTextFault(field.id, converted.bytes); fault != TextFault::None) {
        return std::string(DescribeTextFault(fault));
    }
    // What Create source would refuse is refused here already, in its words.
    if (const TextFault fault = WrittenTextFault(field.id, converted.bytes); fault != TextFault::None) {
        return std::string(DescribeTextFault(fault));
    }
    if (field.id == FieldId::name && !converted.bytes.empty() && !CanNameFiles(CleanedBotName(converted.bytes))) {
        return std::string(kNothingToNameFilesBy);
    }
    const auto width = static_cast<std::size_t>(field.width);
    if (!StoreFieldText(dest, width, converted.bytes)) {
        return "longer than " + std::to_string(width - 1) + " characters";
    }
    return {};
}

}  // namespace zelk::cli
