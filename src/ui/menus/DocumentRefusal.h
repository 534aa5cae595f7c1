// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vexor {

class StateDecodingError;

// Why a calculator file was refused, in the user's language: the same
// sentence as plainReason() gives in English (for vexor-cli and the log),
// chosen by the kind of damage. The part of the document it names stays as
// the document has it.
QString documentRefusal(const StateDecodingError& error);

} // namespace vexor
