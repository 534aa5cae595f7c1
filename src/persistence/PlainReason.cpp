// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/StateCodec.h"

#include <string>

namespace vexor {

// Three of the damages found while the text is read are placed by byte(). The other two differ:
// duplicatedKey quotes what(), and tooDeep gives no place at all. The remaining kinds concern the
// content and quote what(), which names the place in the document.
std::string plainReason(const StateDecodingError& error) {
    const std::string at = std::to_string(error.byte());
    std::string detail = error.what();
    switch (error.kind()) {
    case DocumentDamage::endsEarly: return "it ends early, at byte " + at;
    case DocumentDamage::notJson: return "it is damaged or another kind of file: unreadable at byte " + at;
    case DocumentDamage::nulByte: return "it holds a zero byte, at byte " + at;
    case DocumentDamage::textAfterward: return "something else follows the calculator, at byte " + at;
    case DocumentDamage::duplicatedKey: return "it says one thing twice (" + detail + ")";
    case DocumentDamage::tooDeep: return "it is nested deeper than any calculator file";
    case DocumentDamage::newerVersion:
        return "it was saved by a newer version of Vexor, in a format this version cannot read (" + detail + ")";
    case DocumentDamage::unknownMember:
        return "it holds something this version of Vexor does not know, which would be lost (" + detail + ")";
    case DocumentDamage::wrongForm: return "a part is missing or has the wrong form (" + detail + ")";
    case DocumentDamage::impossibleState: return "it describes a calculator that could not exist (" + detail + ")";
    }
    // The switch has no default, so a compiler can warn about a new kind without wording. A value
    // outside the listed kinds gets the bare what().
    return detail;
}

} // namespace vexor
