/*
 * Gives a running test its own directory under the system temp folder, emptied on construction and
 * deleted on destruction.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace paint::testing {

// A fresh folder per test (tests run in parallel processes), removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // This is null outside a running test, so construct the object in a test body or fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("paint-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // Parameterised test names contain slashes, which would nest directories.
        for (char& ch : name)
            if (ch == '/') ch = '_';
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;

private:
    static inline int counter = 0;
};

}  // namespace paint::testing
