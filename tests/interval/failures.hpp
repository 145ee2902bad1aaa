// A loop over a whole domain reports at most a few failures.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class Failures {
 public:
  static constexpr int LIMIT = 10;

  bool more() const { return count_ < LIMIT; }

  // Records a failure when got != want; describe() names the case and is
  // called only then.
  template <typename T, typename Describe>
  bool check(const T& got, const T& want, Describe describe) {
    if (got == want) return true;
    ADD_FAILURE() << describe() << ": got " << got << ", want " << want;
    ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

}  // namespace testing_support
