#pragma once
#include <QString>
#include <stdexcept>

// What stops the data tool: a source that does not read as expected, or data that does not
// fit together. The message names the file, verse or line at fault.
class Fail : public std::runtime_error {
public:
    explicit Fail(const QString& message) : std::runtime_error(message.toStdString()), msg(message) {}
    const QString& message() const { return msg; }

private:
    QString msg;
};
