// ReadInputFile: a file read whole up to its limit; anything else refused at once, on one line
// that names it.
#include "tools/sim/input_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/store/temp_folder.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace ruvello::sim {
namespace {

using testing::TempFolder;

// Each case calls ReadInputFile with a label, a path, a byte limit and a problem string, then
// checks both results. A file within its limit comes back as its bytes; a refusal comes back as an
// empty optional, with the sentence for the user left in the problem string. That sentence starts
// with the label and the path, so the tests build the expected text from the same path they passed
// in.
TEST(InputFileTest, AFileOfTheLimitIsReadWholeAndOneByteMoreIsRefused) {
  const TempFolder folder;
  // The explicit length keeps what follows the embedded NUL: 8 bytes up to the line feed and 3
  // after it make 11. Without it the string would end after "1 2".
  const std::string bytes("1 2\0 3\r\n\xEF\xBB\xBF", 11);
  folder.Write("dice", bytes);
  folder.Write("empty", "");
  const std::string path = (folder.path() / "dice").string();
  std::string problem;
  EXPECT_EQ(ReadInputFile("dice file", path, bytes.size(), problem), bytes);
  EXPECT_EQ(ReadInputFile("dice file", path, bytes.size() - 1, problem), std::nullopt);
  EXPECT_EQ(problem,
            "dice file " + path + " is larger than 10 bytes, the most a dice file may hold");
  // An empty file meets a limit of 0 and yields an empty string, which is not the same as a
  // refusal.
  EXPECT_EQ(ReadInputFile("dice file", (folder.path() / "empty").string(), 0, problem), "");
}

TEST(InputFileTest, ALimitIsSaidInTheUnitItIsMadeOf) {
  const TempFolder folder;
  folder.Write("big", std::string(std::size_t{2} * 1024 * 1024 + 1, ' '));
  const std::string path = (folder.path() / "big").string();
  std::string problem;
  EXPECT_EQ(ReadInputFile("dice file", path, std::size_t{2} * 1024 * 1024, problem), std::nullopt);
  EXPECT_EQ(problem, "dice file " + path + " is larger than 2 MiB, the most a dice file may hold");
  EXPECT_EQ(ReadInputFile("position file", path, std::size_t{64} * 1024, problem), std::nullopt);
  EXPECT_EQ(problem,
            "position file " + path + " is larger than 64 KiB, the most a position file may hold");
}

TEST(InputFileTest, AFolderIsNamedAsOne) {
  const TempFolder folder;
  const std::string path = folder.path().string();
  std::string problem;
  EXPECT_EQ(ReadInputFile("position file", path, 1024, problem), std::nullopt);
  EXPECT_EQ(problem, "position file " + path + " is a folder, not a file");
}

#ifndef _WIN32  // no sockets among the names of Windows' files
TEST(InputFileTest, ASocketIsNamedAsOne) {
  const TempFolder folder;
  const std::string socketPath = (folder.path() / "socket").string();
  // The destructor closes the descriptor on every way out, also when a failing ASSERT returns
  // early.
  struct Socket {
    int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    ~Socket() {
      if (descriptor >= 0) close(descriptor);
    }
  } const listener;
  ASSERT_GE(listener.descriptor, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, because the memcpy below also copies the terminating NUL into the fixed array.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  // Binding is what creates the name in the folder; nothing has to listen or connect.
  ASSERT_EQ(bind(listener.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address),
            0);
  std::string problem;
  EXPECT_EQ(ReadInputFile("dice file", socketPath, 1024, problem), std::nullopt);
  EXPECT_EQ(problem, "dice file " + socketPath + " is a socket, not a file");
}
#endif

TEST(InputFileTest, ADeviceIsNamedAsOne) {
#ifdef _WIN32
  const std::string device = "NUL";
#else
  const std::string device = "/dev/null";
#endif
  std::string problem;
  EXPECT_EQ(ReadInputFile("dice file", device, 1024, problem), std::nullopt);
  EXPECT_EQ(problem, "dice file " + device + " is a device, not a file");
}

}  // namespace
}  // namespace ruvello::sim
