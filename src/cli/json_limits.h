// What import checks of a document before it builds any value from it. The
// bot's document has a fixed shape, so a document nested deeper than that
// shape, or with far more keys or values (twice as many), is refused at
// once: such a document would otherwise cost a deep recursion or a slow
// build of a huge object before it was refused anyway. The check itself
// reads the text once, without recursion.
#pragma once

#include <string>
#include <string_view>

namespace zelk::cli {

// Empty when the document may be parsed; else why not, as import reports it
// ("File not loaded, ..."): a NUL byte, text that is no JSON, a number out
// of range, a duplicate key, too deep a nesting, too many keys or values.
std::string CheckJsonLimits(std::string_view text);

}  // namespace zelk::cli
