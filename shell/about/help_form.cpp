#include "shell/about/help_form.hpp"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "resources/pictures.hpp"
#include "shell/about/program_icon.hpp"

namespace kesora::shell {

namespace {

using forms::ControlLayout;
using forms::Kind;

constexpr ControlLayout<HelpControl> kControls[] = {
    {HelpControl::Background,
     "Image1",
     Kind::Picture,
     pictures::kBackgroundTile,
     {0, 0, kHelpClientWidth, kHelpClientHeight}},
};
constexpr forms::Twips kPagesRect{240, 240, kHelpClientWidth - 480, kHelpClientHeight - 480};

const forms::Look kPagesLook{.fontFamily = forms::kGothic, .pointSize = 10.5};

static_assert(forms::WellFormedLayout<HelpControl>(kControls));

}  // namespace

HelpForm::HelpForm(const QString& helpFile, QWidget* parent) : QWidget(parent, forms::kFixedSizeWindow) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Kesora ヘルプ"));
    setWindowIcon(ProgramIcon());
    setFixedSize(forms::PxSize(kHelpClientWidth, kHelpClientHeight));
    pictures::Register();  // before Image1 loads its picture
    controls_ = forms::BuildControls(this, kControls);

    pages_ = new QTextBrowser(this);
    pages_->setObjectName(QStringLiteral("HelpText"));
    pages_->setGeometry(kPagesRect.toPixels());
    forms::ApplyLook(pages_, kPagesLook);
    // The paper shows through the page, a little lightened so the text reads well.
    QPalette palette = pages_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 255, 170));
    palette.setColor(QPalette::Text, Qt::black);
    pages_->setPalette(palette);
    pages_->setFrameShape(QFrame::Box);
    pages_->setOpenExternalLinks(false);
    controls_.add(HelpControl::Pages, pages_);
    controls_.addNamed(pages_);

    if (QFileInfo(helpFile).isFile()) {
        pages_->setSource(QUrl::fromLocalFile(helpFile));
    } else {
        pages_->setHtml(QStringLiteral("<h1>Kesora ヘルプ</h1><p>ヘルプのファイルが見つかりません。</p><p>%1</p>")
                            .arg(helpFile.toHtmlEscaped()));
    }
}

}  // namespace kesora::shell
