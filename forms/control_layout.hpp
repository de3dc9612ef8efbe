#pragma once
// A window's controls described once, as data that reads like its layout
// sheet, and built into widgets by one helper.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <type_traits>

#include "forms/twips.hpp"

namespace kesora::forms {

// The Windows faces the windows were drawn with; mapped to installed fonts at start-up.
inline constexpr const char* kGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kMincho = "ＭＳ Ｐ明朝";
inline constexpr const char* kPlainMincho = "ＭＳ 明朝";
inline constexpr const char* kRoundGothic = "ＦＡ 丸ゴシックＭ";

// A window of fixed size with a title, a system menu, minimise and close boxes.
inline constexpr Qt::WindowFlags kFixedSizeWindow = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                                    Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// How a control looks; shared looks are named once per window.
struct Look {
    const char* fontFamily = nullptr;  // nullptr: the window's font
    double pointSize = 0;              // 0: the window's size
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;
    std::optional<QColor> background;  // none: transparent
    QColor foreground = Qt::black;
    bool wordWrap = false;
};

enum class Kind {
    Label,
    Button,
    PictureButton,  // a picture that acts as a button
    Picture,
    TextBox,
    ComboBox,  // typing allowed
    Option,    // radio button; its parent is a Frame
    Frame,
    Rule,  // a horizontal line
};

// A row of a window's layout: the control's id in the window's own enum
// class (what the window's code reaches it by; none for captions and
// pictures the code never touches), its object name (what tests and scripts
// find it by), and how it is drawn.
template <class Id>
struct ControlLayout {
    std::optional<Id> id;
    const char* name = nullptr;
    Kind kind = Kind::Label;
    const char* caption = nullptr;
    Twips rect;
    const Look* look = nullptr;
    std::optional<Id> parent = std::nullopt;  // a Frame, for its options
};

// The id of a row that the window's code never reaches.
inline constexpr std::nullopt_t kDecoration = std::nullopt;

// True when no id is given to two rows; checked at compile time by each window.
template <class Id>
constexpr bool EachIdOnce(std::span<const ControlLayout<Id>> layouts) {
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (!layouts[i].id) continue;
        for (std::size_t j = i + 1; j < layouts.size(); ++j)
            if (layouts[j].id == layouts[i].id) return false;
    }
    return true;
}

// True when every row that names a parent names a frame built before it, so
// that no option falls back onto the window at the frame's offsets; checked
// at compile time by each window, like EachIdOnce.
template <class Id>
constexpr bool EachParentAnEarlierFrame(std::span<const ControlLayout<Id>> layouts) {
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (!layouts[i].parent) continue;
        bool found = false;
        for (std::size_t j = 0; j < i && !found; ++j)
            found = layouts[j].id == layouts[i].parent && layouts[j].kind == Kind::Frame;
        if (!found) return false;
    }
    return true;
}

// Both checks a window's layout table must pass.
template <class Id>
constexpr bool WellFormedLayout(std::span<const ControlLayout<Id>> layouts) {
    return EachIdOnce(layouts) && EachParentAnEarlierFrame(layouts);
}

// The built controls of one window, by the window's ids.
template <class Id>
class Controls {
    static_assert(std::is_enum_v<Id>);

public:
    QWidget* operator[](Id id) const { return byId_.value(Key(id)); }
    template <class T>
    T* get(Id id) const {
        return qobject_cast<T*>(byId_.value(Key(id)));
    }
    void add(Id id, QWidget* widget) { byId_.insert(Key(id), widget); }

    // Tests and scripts know the controls by their object names only.
    template <class T = QWidget>
    T* objectNamed(const QString& name) const {
        for (QWidget* widget : built_)
            if (widget->objectName() == name) return qobject_cast<T*>(widget);
        return nullptr;
    }
    void addNamed(QWidget* widget) { built_.append(widget); }

private:
    static int Key(Id id) { return static_cast<int>(id); }

    QHash<int, QWidget*> byId_;
    QList<QWidget*> built_;
};

// Makes one control of `kind` on `parent`, named, placed and with its look.
QWidget* BuildControl(QWidget* parent, const char* name, Kind kind, const char* caption, Twips rect, const Look* look);

// Builds every control onto `form` in order; later controls lie on top.
template <class Id>
Controls<Id> BuildControls(QWidget* form, std::span<const ControlLayout<Id>> layouts) {
    Controls<Id> controls;
    for (const ControlLayout<Id>& row : layouts) {
        // A parent is always built first (EachParentAnEarlierFrame).
        QWidget* parent = row.parent ? controls[*row.parent] : form;
        QWidget* widget = BuildControl(parent, row.name, row.kind, row.caption, row.rect, row.look);
        if (row.id) controls.add(*row.id, widget);
        controls.addNamed(widget);
    }
    return controls;
}

template <class Id, std::size_t N>
Controls<Id> BuildControls(QWidget* form, const ControlLayout<Id> (&layouts)[N]) {
    return BuildControls(form, std::span<const ControlLayout<Id>>(layouts));
}

// Applies a look to any widget (font, colours, border, alignment).
void ApplyLook(QWidget* widget, const Look& look);

QFont FontOf(const Look& look, const QFont& base);

}  // namespace kesora::forms
