#include "framework/box_prompter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <map>

#include "core/failure.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/icons.h"
#include "framework/lifetime.h"
#include "framework/wait_window.h"

namespace ui {
namespace {

constexpr int narrowest_text = 240;
constexpr int widest_text = 560;
constexpr int icon_side = 32;
/// What a message box needs of the screen's height besides its text: its title, margins and buttons.
constexpr int room_beside_text = 200;

struct Reply {
    Answer answer;
    ButtonKind button;
    Qt::Key key;
};

constexpr Reply ok{Answer::ok, {"cmdOk", "&OK"}, Qt::Key_O};
constexpr Reply cancel{Answer::cancel, {"cmdCancel", "&Cancel"}, Qt::Key_C};
constexpr Reply yes{Answer::yes, {"cmdYes", "&Yes"}, Qt::Key_Y};
constexpr Reply no{Answer::no, {"cmdNo", "&No"}, Qt::Key_N};

const std::map<Buttons, std::vector<Reply>> replies{{Buttons::ok, {ok}},
                                                    {Buttons::ok_cancel, {ok, cancel}},
                                                    {Buttons::yes_no, {yes, no}},
                                                    {Buttons::yes_no_cancel, {yes, no, cancel}}};

const std::map<Icon, std::pair<const char*, QRgb>> pictures{{Icon::information, {"information", 0x1f5c99}},
                                                            {Icon::question, {"question", 0x1f5c99}},
                                                            {Icon::warning, {"warning", 0xc77700}},
                                                            {Icon::stop, {"stop", 0xb3261e}}};

QString or_program_name(const QString& title) {
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

QLabel* paragraph(const QString& name, const QString& text, bool large) {
    QLabel* label = value_label(name, text, large);
    QFont font = theme().text_font();
    font.setBold(large);
    if (large) {
        font.setPixelSize(font.pixelSize() + 3);
        label->setForegroundRole(QPalette::LinkVisited);
    }
    label->setFont(font);
    label->setWordWrap(true);
    label->setFixedWidth(
        std::clamp(label->fontMetrics().size(0, text).width() + 4, narrowest_text, widest_text));
    return label;
}

/// A paragraph taller than the screen leaves a message box scrolls within the height left, so that the box
/// stays whole on the screen and every line of it can be read.
QWidget* within_screen(QLabel* label) {
    const QWidget* over = QApplication::activeWindow();
    const QScreen* screen = over != nullptr ? over->screen() : QApplication::primaryScreen();
    const int room = screen->availableGeometry().height() - room_beside_text;
    const int height = label->heightForWidth(label->width());
    if (height <= room)
        return label;
    auto* area = new QScrollArea;
    area->setObjectName(label->objectName() + "Area");
    area->setFrameShape(QFrame::NoFrame);
    // The buttons keep the keyboard; the box's own keys scroll the text.
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    label->setFixedHeight(height);
    area->setWidget(label);
    area->setFixedSize(label->width() + area->verticalScrollBar()->sizeHint().width(), room);
    return area;
}

class MessageBox : public Dialog {
public:
    explicit MessageBox(const Message& message)
        : Dialog({"frmMsgBox", or_program_name(message.title),
                  message.attention ? Look::Attention : Look::Other}),
          answer_(message.escape_answer.value_or(replies.at(message.buttons).back().answer)) {
        if (message.attention)
            take_colour_of(scheme_of(QApplication::focusWidget()));
        add_text(message);
        const std::vector<Reply>& offered = replies.at(message.buttons);
        for (const Reply& reply : offered) {
            const Action give = [this, answer = reply.answer] {
                answer_ = answer;
                accept();
            };
            Button* button = add_button(reply.button, give);
            // A lone OK has no bare letter: a clerk who types on would close the box unread.
            if (offered.size() > 1)
                bind(reply.key, give);
            if (reply.answer == message.default_answer)
                button->setFocus();
        }
        for (auto* area : findChildren<QScrollArea*>())
            scroll_by_keys(area->verticalScrollBar());
        if (message.timeout.count() > 0)
            QTimer::singleShot(message.timeout, this, &Dialog::dismiss);
    }

    Answer ask() {
        exec();
        return answer_;
    }

private:
    void scroll_by_keys(QScrollBar* bar) {
        const std::pair<Qt::Key, QAbstractSlider::SliderAction> keys[] = {
            {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
            {Qt::Key_End, QAbstractSlider::SliderToMaximum},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum}};
        for (const auto& [key, step] : keys)
            bind(key, [bar, step] { bar->triggerAction(step); });
    }

    void take_colour_of(const Scheme& caller) {
        if (!caller.attention_back.isValid())
            return;
        Scheme own = scheme();
        own.form.back = caller.attention_back;
        set_scheme(own);
    }

    void add_text(const Message& message) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(16);
        body().addLayout(row);
        if (const auto found = pictures.find(message.icon); found != pictures.end()) {
            auto* picture = new QLabel;
            picture->setPixmap(icon(found->second.first, found->second.second).pixmap(icon_side));
            row->addWidget(picture, 0, Qt::AlignTop);
        }
        auto* lines = new QVBoxLayout;
        row->addLayout(lines, 1);
        const QString text = message.text.trimmed();
        lines->addWidget(within_screen(
            paragraph("lblText", message.attention ? text.section('\n', 0, 0) : text, message.attention)));
        if (const QString rest = text.section('\n', 1).trimmed(); message.attention && !rest.isEmpty())
            lines->addWidget(within_screen(paragraph("lblMore", rest, false)));
    }

    Answer answer_;
};

class InputBox : public Dialog {
public:
    explicit InputBox(const Input& input) : Dialog({"frmInput", or_program_name(input.title)}) {
        constexpr int longest_answer = 255;
        add(paragraph("lblText", input.prompt, false));
        answer_ =
            add(new TextField("txtInput", longest_answer, input.masked ? Typing::Password : Typing::Any));
        answer_->setText(input.proposal);
        chain().on_enter(answer_, [this] { answer_->selectAll(); });
        chain().on_key(answer_, Qt::Key_Return, [this] { accept(); });
        add_button(ok.button, [this] { accept(); });
        add_button(cancel.button, [this] { dismiss(); });
    }

    std::optional<QString> ask() { return exec() ? std::optional(answer_->text()) : std::nullopt; }

private:
    TextField* answer_;
};

QString file_dialog(const FileRequest& request) {
    QWidget* over = QApplication::activeWindow();
    // The dialog is a child of the window, which must outlive the dialog's loop.
    const Busy hold(over);
    if (request.kind == FileRequest::Kind::folder)
        return QFileDialog::getExistingDirectory(over, request.title, request.proposal);
    if (request.kind == FileRequest::Kind::save)
        return QFileDialog::getSaveFileName(over, request.title, request.proposal, request.filter);
    return QFileDialog::getOpenFileName(over, request.title, request.proposal, request.filter);
}

} // namespace

BoxPrompter::BoxPrompter() : wait_window_(std::make_unique<WaitWindow>()) {}

BoxPrompter::~BoxPrompter() = default;

Answer BoxPrompter::show(const Message& message) {
    clear_notice();
    return MessageBox(message).ask();
}

std::optional<QString> BoxPrompter::input(const Input& input) {
    clear_notice();
    return InputBox(input).ask();
}

std::optional<QString> BoxPrompter::choose_file(const FileRequest& request) {
    clear_notice();
    const QString path = file_dialog(request);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

std::optional<int> BoxPrompter::pick(const QStringList& entries, int points) {
    clear_notice();
    const Busy hold(QApplication::activeWindow());
    QMenu menu(QApplication::activeWindow());
    menu.setObjectName("mnuPick");
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (points > 0)
        font.setPixelSize(points);
    menu.setFont(font);
    for (int index = 0; index < entries.size(); ++index)
        menu.addAction(entries[index])->setData(index);
    const QWidget* over = QApplication::activeWindow();
    const QAction* chosen = menu.exec(over ? over->mapToGlobal(QPoint(20, 20)) : QPoint(20, 20));
    return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

void BoxPrompter::notice(const QString& text) { wait_window_->notice(text); }

QString BoxPrompter::wait_for_key(const QString& text) { return wait_window_->wait_for_key(text); }

void BoxPrompter::progress(const QString& text, qint64 done, qint64 total) {
    wait_window_->progress(text, done, total);
}

void BoxPrompter::clear_notice() { wait_window_->clear(); }

void BoxPrompter::shellexec(const QString& file_or_address) {
    const bool is_address = file_or_address.contains("://");
    if (!QDesktopServices::openUrl(is_address ? QUrl(file_or_address) : QUrl::fromLocalFile(file_or_address)))
        throw Failure("Cannot open " + file_or_address);
    // A desktop without a viewer for it fails silently, and the user must still learn where it is.
    notice("Opening " + file_or_address);
}

std::optional<ChosenFont> BoxPrompter::choose_font(const ChosenFont& start) {
    bool chosen = false;
    QFont font(start.name);
    if (start.size > 0)
        font.setPointSize(start.size);
    const Busy hold(QApplication::activeWindow());
    const QFont picked = QFontDialog::getFont(&chosen, font, QApplication::activeWindow());
    if (!chosen)
        return std::nullopt;
    return ChosenFont{picked.family(), picked.pointSize()};
}

std::optional<int> BoxPrompter::choose_colour(int start) {
    const QColor first(start & 0xFF, (start >> 8) & 0xFF, (start >> 16) & 0xFF);
    const Busy hold(QApplication::activeWindow());
    const QColor picked = QColorDialog::getColor(first, QApplication::activeWindow());
    if (!picked.isValid())
        return std::nullopt;
    return picked.red() + 256 * picked.green() + 65536 * picked.blue();
}

} // namespace ui
