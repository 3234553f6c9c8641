#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

// Names each case of a parameterised test after its `name` field, so that the test list and the
// failure lines read "Suite/Test/EmptyActivePath" instead of a case number (give the case a PrintTo
// that prints its name too, or gtest shows its parameter as a byte dump). Test names
// may hold only letters, digits and underscores; every other character becomes an underscore.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name(info.param.name);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};
