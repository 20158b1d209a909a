/*
 * Declares the adapter that gives the bill print engine its outputs through the ui's own delivery
 * and preview functions.
 */
#pragma once

#include "billprint/engine/outputs.h"

class QWidget;
class Session;

namespace ui {

/// The outputs of the bill print engine, delivered as every report's are: over `over`, in the session's
/// folders.
class PrintOutputs : public billprint::Outputs {
public:
    // Owns neither argument: the session and the window must outlive this object, or at least its
    // last call. The window is used by the two previews only.
    PrintOutputs(Session& session, QWidget* over) : session_(session), over_(over) {}

    bool print_text(const std::vector<platform::PrintLine>& lines, const QString& stem,
                    const QString& printer, platform::PaperFeed feed) override;
    std::optional<QString> save_text(const std::vector<platform::PrintLine>& lines, const QString& stem,
                                     platform::PaperFeed feed) override;
    void preview_text(const std::vector<platform::PrintLine>& lines) override;
    void print_pages(const platform::Canvas& canvas) override;
    void preview_pages(const platform::Canvas& canvas) override;
    // `for_mail` decides both the place and the opening: true saves to the fixed place and leaves
    // the file closed, false asks for a place and opens the file.
    std::optional<QString> save_pages(const platform::Canvas& canvas, billprint::PageFile kind,
                                      const QString& stem, bool for_mail) override;
    QString save_word(const platform::WordDocument& document, const QString& stem) override;

private:
    Session& session_;
    QWidget* over_;
};

} // namespace ui
