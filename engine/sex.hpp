#pragma once
// The person's sex, as the luck pillars need it and the settings keep its default.

namespace kesora {

enum class Sex { Male, Female };

}  // namespace kesora
