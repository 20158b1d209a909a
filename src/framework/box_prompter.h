#pragma once

#include <memory>

#include "session/prompter.h"

namespace ui {

/// The prompter of the running program: real boxes in the company's colours, and a wait window for notices
/// and progress.
class BoxPrompter : public Prompter {
public:
    BoxPrompter();
    ~BoxPrompter() override;

    Answer show(const Message& message) override;
    std::optional<QString> input(const Input& input) override;
    std::optional<QString> choose_file(const FileRequest& request) override;
    std::optional<int> pick(const QStringList& entries, int points) override;
    void notice(const QString& text) override;
    QString wait_for_key(const QString& text) override;
    void progress(const QString& text, qint64 done, qint64 total) override;
    void clear_notice() override;
    void shellexec(const QString& file_or_address) override;
    std::optional<ChosenFont> choose_font(const ChosenFont& start) override;
    std::optional<int> choose_colour(int start) override;

private:
    std::unique_ptr<class WaitWindow> wait_window_;
};

} // namespace ui
