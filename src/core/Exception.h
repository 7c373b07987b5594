#pragma once

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Orvo {

// The base of every failure that the system raises. It remembers the stack on which it was made, so
// a fault that travels through tasks still shows where it began.
class Exception : public std::runtime_error {
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    // Notes that whoever handles the exception may attach. Copies of the exception share them.
    [[nodiscard]] std::map<std::string, std::string>& Data() const;
    [[nodiscard]] std::exception_ptr InnerException() const;

    // The type, the message, the inner exception and the stack.
    [[nodiscard]] std::string ToString() const;

    // The same for an exception of any type, as far as it has these.
    [[nodiscard]] static std::string FullText(const std::exception& exception);
    [[nodiscard]] static std::string FullText(const std::exception_ptr& exception);

private:
    struct Details;
    std::shared_ptr<Details> details_;
};

class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

class DuplicateKeyException : public Exception {
public:
    using Exception::Exception;
};

class IndexOutOfRangeException : public Exception {
public:
    using Exception::Exception;
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

class NullReferenceException : public Exception {
public:
    using Exception::Exception;
};

// Data that cannot be turned into an object, or the other way round.
class SerializationException : public Exception {
public:
    using Exception::Exception;
};

}
