/*
 * Each raiser throws a MathError carrying its fixed message text and never returns.
 */
#include "platform/core/Errors.h"

namespace platform {

void RaiseDivisionByZero() { throw MathError(kDivisionByZero); }
void RaiseInvalidOperation() { throw MathError(kInvalidOperation); }
void RaiseOverflow() { throw MathError(kOverflow); }

}  // namespace platform
