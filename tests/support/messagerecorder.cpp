/*
 * Records what the code under test sends to the message presenter and answers its questions from a
 * queue of scripted answers. The constructor installs the recorder as presenter and the destructor
 * restores the one it replaced, so recorders nest by scope.
 */
#include "tests/support/messagerecorder.h"

#include "tests/support/failure.h"

#include <QTest>

namespace testsupport {

MessageRecorder::MessageRecorder() : m_previous(setMessagePresenter(this))
{
}

MessageRecorder::~MessageRecorder()
{
    setMessagePresenter(m_previous);
    // Leftover answers are reported only while the test has not already failed, so one failure is
    // not followed by a second about the script.
    if (!m_script.isEmpty() && !m_allowUnused && !QTest::currentTestFailed())
        failNow(QStringLiteral("MessageRecorder: %1 scripted answer(s) were never asked for").arg(m_script.size()));
}

MessageRecorder &MessageRecorder::answer(bool yes)
{
    m_script.enqueue(yes);
    return *this;
}

MessageRecorder &MessageRecorder::answers(std::initializer_list<bool> yes)
{
    for (bool each : yes)
        m_script.enqueue(each);
    return *this;
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const Message &message : m_messages)
        result << message.text;
    return result;
}

MessageRecorder::Message MessageRecorder::last() const
{
    return m_messages.isEmpty() ? Message{QString(), -1} : m_messages.last();
}

bool MessageRecorder::contains(const QString &text, int kind) const
{
    for (const Message &message : m_messages) {
        if (message.text == text && (kind == -1 || message.kind == kind))
            return true;
    }
    return false;
}

void MessageRecorder::clear()
{
    m_messages.clear();
    m_questions.clear();
    m_systemErrors.clear();
    m_errors.clear();
}

void MessageRecorder::showMessage(const QString &text, int kind)
{
    m_messages.append({text, kind});
}

bool MessageRecorder::ask(const QString &text)
{
    m_questions << text;
    // An unscripted question goes into errors(), fails the test and is answered false, so the code
    // under test can carry on.
    if (m_script.isEmpty()) {
        const QString error = QStringLiteral("MessageRecorder: unscripted question \"%1\"").arg(text);
        m_errors << error;
        failNow(error);
        return false;
    }
    // Answers are used first in, first out: after answers({true, false}) the first question gets
    // yes and the second no.
    return m_script.dequeue();
}

void MessageRecorder::showSystemError(const QString &title, const QString &text)
{
    m_systemErrors.append({title, text});
}

} // namespace testsupport
