#pragma once
// Program strings as QStrings, so Qt Test prints readable values on failure.

#include <QString>
#include <string_view>

#include "tests/support/scripted_boxes.hpp"

namespace kesora::testing {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A message box as the user saw it: "kind|title|text".
inline QString Seen(const RecordedMessage& m) {
    const char* kind = "notify";
    switch (m.kind) {
    case RecordedMessage::Kind::Inform: kind = "inform"; break;
    case RecordedMessage::Kind::Notify: kind = "notify"; break;
    case RecordedMessage::Kind::Ask: kind = "ask"; break;
    case RecordedMessage::Kind::AskOrCancel: kind = "askOrCancel"; break;
    case RecordedMessage::Kind::Choose: kind = "choose"; break;
    }
    QString seen = QString("%1|%2|%3").arg(kind, Q(m.title), Q(m.text));
    for (const std::string& button : m.buttons) seen += "|[" + Q(button) + "]";
    return seen;
}

}  // namespace kesora::testing
