// A fresh directory for the running test (named after it and the process, so parallel
// runs never share one), removed with everything in it when the test ends.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

class TestDir {
public:
    explicit TestDir(const std::string& prefix)
        : dir_(std::filesystem::temp_directory_path() /
               (prefix + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir_);
    }
    ~TestDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string string() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};
