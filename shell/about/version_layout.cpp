#include "shell/about/version_layout.hpp"

#include "engine/message_boxes.hpp"
#include "resources/pictures.hpp"

namespace kesora::shell {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

const Look kProductName{.fontFamily = forms::kGothic, .pointSize = 24};
const Look kVersion{.fontFamily = forms::kGothic, .pointSize = 14.25};

// Left, top, width, height in twips; the labels then size themselves to their text.
constexpr ControlLayout<VersionControl> kControls[] = {
    {VersionControl::Icon, "Image1", Kind::Picture, pictures::kIcon32, {120, 120, 480, 480}},
    {VersionControl::ProductName, "Label1", Kind::Label, kProgramName.data(), {840, 240, 3015, 495}, &kProductName},
    {VersionControl::Version, "Label2", Kind::Label, "バージョン " KESORA_VERSION, {840, 960, 3015, 405}, &kVersion},
};

static_assert(forms::WellFormedLayout<VersionControl>(kControls));

}  // namespace

std::span<const forms::ControlLayout<VersionControl>> VersionControls() { return kControls; }

const char* ProgramVersion() { return KESORA_VERSION; }

}  // namespace kesora::shell
