/*
 * Captures the stack when an exception is constructed and turns exceptions into text for reports.
 * ToString and FullText call each other, so a chain of inner exceptions is written out to its end,
 * each with its own stack where it has one.
 */
#include "core/Exception.h"

#include "core/StackTrace.h"
#include "core/reflection/Type.h"

#include <fmt/core.h>

namespace Orvo {

struct Exception::Details {
    StackTrace stack;
    std::exception_ptr inner;
    std::map<std::string, std::string> data;
};

Exception::Exception(std::string message, std::exception_ptr inner)
    : std::runtime_error(message), details_(std::make_shared<Details>())
{
    // Skips one frame, this constructor's own, so the trace starts at the code that made the
    // exception.
    details_->stack = StackTrace::Capture(1);
    details_->inner = std::move(inner);
}

std::map<std::string, std::string>& Exception::Data() const
{
    return details_->data;
}

std::exception_ptr Exception::InnerException() const
{
    return details_->inner;
}

std::string Exception::ToString() const
{
    const std::string inner = details_->inner ? "\n ---> " + FullText(details_->inner) + "\n ---" : "";
    // typeid of the object gives the derived type, so subclasses need no override to show their
    // own name.
    return fmt::format("{}: {}{}\n{}", Type{typeid(*this)}.FullName(), what(), inner,
                       details_->stack.ToString());
}

std::string Exception::FullText(const std::exception& exception)
{
    if (const auto* own = dynamic_cast<const Exception*>(&exception)) {
        return own->ToString();
    }
    return fmt::format("{}: {}", Type{typeid(exception)}.FullName(), exception.what());
}

std::string Exception::FullText(const std::exception_ptr& exception)
{
    if (!exception) {
        return "no exception";
    }
    try {
        // An exception_ptr can't be inspected directly; throwing it again lets the handlers below
        // sort it by type.
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return FullText(known);
    } catch (...) {
        return "exception of an unknown type";
    }
}

}
