/*
 * Creates controls as children of the given parent and names each with Named so it can be found by
 * object name. Each is placed at fixed coordinates, and Qt's parent ownership deletes them with
 * the parent. Labels and check boxes take their size from their text, while edits get the fixed
 * height kEditHeight. LabelFor and SetTabOrder only link controls that already exist.
 */
#include "platform/widgets/Controls.h"

#include "platform/widgets/Memo.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace platform {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->move(x, y);
    // adjustSize comes after the text is set, so the label's size fits that text; a later text
    // change does not resize it.
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                    bool readOnly)
{
    auto* edit = Named(new QLineEdit(text, parent), name);
    edit->setGeometry(x, y, width, kEditHeight);
    edit->setReadOnly(readOnly);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int width,
                        int height)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setGeometry(x, y, width, height);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y, bool checked)
{
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->move(x, y);
    // Sized from the caption, so the caption is never clipped at creation.
    box->adjustSize();
    box->setChecked(checked);
    return box;
}

TMemo* MakeMemo(QWidget* parent, const char* name, int x, int y, int width, int height)
{
    auto* memo = Named(new TMemo(parent), name);
    memo->setGeometry(x, y, width, height);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QAction* MakeItem(QMenu* menu, const char* name, const QString& caption, bool visible)
{
    QAction* action = menu->addAction(caption);
    // addAction does not go through Named, so the object name is set here directly.
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
}

void LabelFor(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    // The accessible name is a copy of the label's text now; renaming the label later leaves the
    // field's name unchanged.
    field->setAccessibleName(label->text());
}

void SetTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Consecutive pairs are chained: {a, b, c} sets a before b and b before c. A list of one
        // or none sets nothing.
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace platform
