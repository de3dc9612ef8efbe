#pragma once
// What the user is asked before the edits in the boxes are written over a
// stored person, and before the program ends with a person not yet stored.

#include <array>
#include <string>
#include <string_view>

#include "shell/database/person_fields.hpp"

namespace kesora::shell {

// The buttons of the question, in this order.
enum class StoredPersonChoice { Overwrite, StoreAsNew, Discard };
inline constexpr std::array<std::string_view, 3> kStoredPersonChoices{"書き換える", "新しい人として登録", "取り消す"};

// Names the stored person, lists each field the edits change (stored → edited)
// and says what each button does. Lines joined by CR LF.
std::string StoredPersonQuestion(const PersonFields& stored, const PersonFields& edited);

// The question before the program ends with a new person not yet stored,
// naming them when the name box holds a name.
std::string StoreBeforeExitQuestion(const QString& name);

}  // namespace kesora::shell
