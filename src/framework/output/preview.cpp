/*
 * Opens a composed report in a window that covers the main one, either as text lines or as painted
 * pages. Both kinds build on one window class, which supplies the zoom keys, finds its place on
 * the screen and brings back the window that was active before when it is dismissed. The page view
 * stacks the sheets with a gap between them and works out the current page from the scroll
 * position. The functions at the end keep no pointer to what they create, because a closed preview
 * sees to its own deletion.
 */
#include "framework/output/preview.h"

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/lifetime.h"
#include "framework/output/delivery.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace ui {

namespace {

constexpr ButtonKind larger{"CMDPLUS", "+", "", "Larger"};
constexpr ButtonKind smaller{"CMDMINUS", "-", "", "Smaller"};

/// A window of its own that covers the main window, with "+" and "-".
class PreviewWindow : public Form {
public:
    PreviewWindow(Session& session, const QString& name, QWidget* over, const QString& title = "Preview")
        : Form(session, {.name = name, .title = title, .extent = Extent::Full},
               over ? over->window() : nullptr) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // Closed, it goes once no action of it runs: its print dialog, a child of it, may be open then.
        lasts_while_busy(this);
        add_button(larger, [this] { zoom(1); });
        add_button(smaller, [this] { zoom(-1); });
        // On many keyboards "+" is Shift and "=", so the key is bound in all the forms in which it
        // may arrive.
        for (const char* key : {"+", "Shift++", "="})
            bind(QKeySequence(key), [this] { zoom(1); });
        bind(QKeySequence("-"), [this] { zoom(-1); });
        add_button(cmdok, [this] { dismiss(); });
    }

    void dismiss() override {
        Form::dismiss();
        // The pointer turns null if the opener has been destroyed in the meantime.
        if (opener_ && opener_->isVisible())
            bring_forward(opener_);
    }

    void closeEvent(QCloseEvent* event) override {
        Form::closeEvent(event);
        delete_when_idle(this);
    }

    // Called last in the derived constructors, since it shows the window and needs the finished
    // view.
    void open(QWidget* view) {
        // Over a dialog the parent is too small to cover, so the preview takes the free area of
        // the screen, as it does without a parent.
        const QWidget* main = qobject_cast<Dialog*>(parentWidget()) ? nullptr : parentWidget();
        setGeometry(main ? main->geometry() : screen()->availableGeometry());
        // A dialog that is still open would keep every key from a window that is not modal itself.
        if (QApplication::activeModalWidget())
            setWindowModality(Qt::ApplicationModal);
        // Comes after the modality is set, because Qt does not apply a change of modality to a
        // window that is already shown.
        show();
        bring_forward(this);
        view->setFocus();
    }

private:
    // Reached through button and key actions, not from the base constructor, where the derived
    // override could not be called yet.
    virtual void zoom(int step) = 0;

    // Initialised while the preview is being built and not yet shown, so the active window is
    // still the one the user came from.
    QPointer<QWidget> opener_ = QApplication::activeWindow();
};

class TextPreview : public PreviewWindow {
public:
    TextPreview(Session& session, const QString& text, QWidget* over, const TextPreviewLook& look)
        : PreviewWindow(session, "FrmPreview", over, look.title), view_(add(new QPlainTextEdit, 1)) {
        view_->setObjectName("txtLines");
        view_->setReadOnly(true);
        view_->setTabChangesFocus(true);
        // Wrapped lines would break the report's columns; long ones scroll sideways instead.
        view_->setLineWrapMode(QPlainTextEdit::NoWrap);
        view_->setFont(QFont("Liberation Mono", look.points));
        view_->setPlainText(text);
        open(view_);
    }

private:
    void zoom(int step) override {
        QFont font = view_->font();
        font.setPointSize(std::clamp(font.pointSize() + step, 5, 16));
        view_->setFont(font);
    }

    QPlainTextEdit* view_;
};

/// All the pages one under the other; only those in view are painted.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(platform::Canvas canvas) : canvas_(std::move(canvas)) { setObjectName("pages"); }

    const platform::Canvas& canvas() const { return canvas_; }
    int page_count() const { return static_cast<int>(canvas_.pages().size()); }
    int percent() const { return percent_; }

    /// The page at the top of the view, from 0; at the very end, the last.
    int page() const {
        const QScrollBar* bar = verticalScrollBar();
        // The last page often cannot reach the top, because scrolling ends one view height before
        // the end of the stack. So the end of the bar counts as the last page. A maximum of 0
        // means that everything fits, and that stays page 0.
        const bool at_end = bar->value() > 0 && bar->value() == bar->maximum();
        return at_end ? page_count() - 1 : bar->value() / pitch();
    }
    // The scroll bar holds the value within its range, so index -1 from the first page, or one
    // past the last, does no harm.
    void show_page(int index) { verticalScrollBar()->setValue(index * pitch()); }

    void set_percent(int percent) {
        // The place is kept in pages, not pixels, and must be read before percent_ changes the
        // pitch. With sheets 800 high the pitch is 812, and a value of 1218 is page 1.5; at 200%
        // the pitch is 1612 and the value becomes 2418.
        const double place = verticalScrollBar()->value() / static_cast<double>(pitch());
        percent_ = percent;
        // The ranges come before the value, or the old maximum would cut it off when zooming in.
        set_ranges();
        verticalScrollBar()->setValue(qRound(place * pitch()));
        viewport()->update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { set_ranges(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(0x8a, 0x92, 0x9c));
        const int scrolled = verticalScrollBar()->value();
        // A sheet narrower than the view is centred; a wider one starts at the gap and moves with
        // the horizontal bar.
        const int left =
            std::max(gap, (viewport()->width() - sheet().width()) / 2) - horizontalScrollBar()->value();
        // With a pitch of 812, scrolled by 1000 in a view 900 high, the loop runs from 1000 / 812
        // = 1 to 1900 / 812 = 2.
        const int last = std::min(page_count() - 1, (scrolled + viewport()->height()) / pitch());
        for (int index = scrolled / pitch(); index <= last; ++index) {
            // setTransform() replaces the last page's shift and scale, so they do not add up. The
            // clip and the white sheet come before scale(), as sheet() is already in zoomed
            // pixels; only the page's content still needs scaling.
            painter.setTransform(QTransform::fromTranslate(left, gap + index * pitch() - scrolled));
            painter.setClipRect(QRect({}, sheet()));
            painter.fillRect(QRect({}, sheet()), Qt::white);
            painter.scale(percent_ / 100.0, percent_ / 100.0);
            platform::paint(painter, canvas_.pages()[static_cast<size_t>(index)]);
        }
    }

private:
    static constexpr int gap = 12;

    QSize sheet() const { return (canvas_.format().size() * percent_ / 100.0).toSize(); }
    int pitch() const { return sheet().height() + gap; }

    // Each page counts with its gap, plus one gap above the first. Three pages at a pitch of 812
    // make 2448, and a view 900 high leaves a maximum of 1548. A stack that fits gets 0.
    void set_ranges() {
        const auto set = [](QScrollBar* bar, int length, int in_view) {
            bar->setRange(0, std::max(0, length - in_view));
            bar->setPageStep(in_view);
            bar->setSingleStep(40);
        };
        set(verticalScrollBar(), page_count() * pitch() + gap, viewport()->height());
        set(horizontalScrollBar(), sheet().width() + 2 * gap, viewport()->width());
    }

    platform::Canvas canvas_;
    int percent_ = 100;
};

class PagePreview : public PreviewWindow {
public:
    PagePreview(Session& session, platform::Canvas canvas, QWidget* over)
        : PreviewWindow(session, "FrmPagePreview", over), place_(add(value_label("lblPage"))),
          view_(add(new PageView(std::move(canvas)), 1)) {
        add_print_key([this] { print_pages_with_dialog(view_->canvas(), this); });
        add_hot_key(QKeySequence("Ctrl+PgUp"), "Previous Page",
                    [this] { view_->show_page(view_->page() - 1); });
        add_hot_key(QKeySequence("Ctrl+PgDown"), "Next Page",
                    [this] { view_->show_page(view_->page() + 1); });
        add_hot_key(Qt::Key_Home, "First Page", [this] { view_->show_page(0); });
        add_hot_key(Qt::Key_End, "Last Page", [this] { view_->show_page(view_->page_count() - 1); });
        connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { show_place(); });
        show_place();
        open(view_);
    }

private:
    void zoom(int step) override {
        view_->set_percent(std::clamp(view_->percent() + 25 * step, 50, 300));
        // Needed although the scroll bar reports its changes: at the top of the first page a zoom
        // leaves the value at 0, and the percentage would not be updated.
        show_place();
    }

    void show_place() {
        place_->setText(QString("Page %1 of %2     %3%")
                            .arg(view_->page() + 1)
                            .arg(view_->page_count())
                            .arg(view_->percent()));
    }

    QLabel* place_;
    PageView* view_;
};

} // namespace

// Gives null for a widget that is not a page view, and for null itself. The canvas belongs to the
// view, so the pointer holds only as long as the view lives.
const platform::Canvas* previewed_pages(const QWidget* view) {
    const auto* pages = dynamic_cast<const PageView*>(view);
    return pages ? &pages->canvas() : nullptr;
}

void preview_pages(Session& session, platform::Canvas canvas, QWidget* over) {
    new PagePreview(session, std::move(canvas), over);
}

void preview_text(Session& session, const std::vector<platform::PrintLine>& lines, QWidget* over,
                  const TextPreviewLook& look) {
    new TextPreview(session, QString::fromUtf8(platform::text_file_bytes(lines)), over, look);
}

} // namespace ui
