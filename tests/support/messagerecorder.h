#pragma once

#include "widgets/messages.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace testsupport {

// Replaces the message presenter for its lifetime: every MesajGoster is recorded with its kind,
// every SistemHatasiGoster with its title, and every SorguGoster is answered from a scripted
// queue. A question without a scripted answer fails the running test (and is answered "Hayır");
// answers left unused when the recorder ends fail it too, since an expected question never came.
class MessageRecorder final : public MessagePresenter
{
public:
    struct Message
    {
        QString text;
        int kind = 0;
        bool operator==(const Message &other) const = default;
    };
    struct SystemError
    {
        QString title;
        QString text;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Scripts the answers of the next questions, in order (true = "Evet").
    MessageRecorder &answer(bool yes);
    MessageRecorder &answers(std::initializer_list<bool> yes);

    // Lets leftover scripted answers pass silently (for tests that script more than a path asks).
    void allowUnusedAnswers(bool allow = true) { m_allowUnused = allow; }

    const QList<Message> &messages() const { return m_messages; }
    const QStringList &questions() const { return m_questions; }
    const QList<SystemError> &systemErrors() const { return m_systemErrors; }
    // Everything that went wrong with the script (unscripted questions), in order.
    const QStringList &errors() const { return m_errors; }
    int pendingAnswers() const { return int(m_script.size()); }

    QStringList texts() const;                               // the texts of the messages, in order
    Message last() const;                                    // the last message, or an empty one with kind -1
    bool contains(const QString &text, int kind = -1) const; // kind -1: any kind
    void clear();                                            // forgets what was recorded (not the script)

    // MessagePresenter
    void showMessage(const QString &text, int kind) override;
    bool ask(const QString &text) override;
    void showSystemError(const QString &title, const QString &text) override;

private:
    MessagePresenter *m_previous = nullptr;
    QList<Message> m_messages;
    QStringList m_questions;
    QList<SystemError> m_systemErrors;
    QStringList m_errors;
    QQueue<bool> m_script;
    bool m_allowUnused = false;
};

} // namespace testsupport
