/*
 * Holds the folder window's layout table: OK, ｷｬﾝｾﾙ and the prompt label, each with its form name,
 * caption and rectangle in twips, handed out as one span.
 */
#include "shell/setup/folder_layout.hpp"

namespace kesora::shell {

namespace {

using forms::ControlLayout;
using forms::Kind;
using forms::Look;

const Look kPrompt{.border = true, .wordWrap = true};

constexpr ControlLayout<FolderControl> kControls[] = {
    {FolderControl::OkButton, "Command1", Kind::Button, "OK", {2400, 360, 735, 255}},
    {FolderControl::CancelButton, "Command2", Kind::Button, "ｷｬﾝｾﾙ", {2400, 720, 735, 255}},
    {FolderControl::Prompt,
     "Label1",
     Kind::Label,
     "Kesoraフォルダ（ディレクトリ）を選択してください。",
     {120, 2880, 3015, 495},
     &kPrompt},
};

// A table that breaks the layout rules stops the build here.
static_assert(forms::WellFormedLayout<FolderControl>(kControls));

}  // namespace

std::span<const forms::ControlLayout<FolderControl>> FolderControls() { return kControls; }

}  // namespace kesora::shell
