/*
 * Runs the two example programs as child processes and checks what they print and how they exit.
 * For the echo client, an EchoServer thread on the loopback address sends each frame back,
 * spoiling one if asked, so the client's count of mismatches can be tested. The lunar dump is
 * checked by line count, by its first and last lines and by its exit codes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

struct ProgramRun {
    // Stays -1 if the program couldn't be started or didn't exit normally, for example when a
    // signal ended it.
    int exitCode = -1;
    std::string out;
};

ProgramRun RunProgram(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char chunk[1 << 16];
    std::size_t n = 0;
    // Reads to the end of the output before pclose waits for the child; a child blocked on a full
    // pipe would never exit.
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
        run.out.append(chunk, n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Echoes one client's frames back, frame by frame; can spoil the type byte of one frame so a
// test can see the client notice.
class EchoServer {
public:
    // Port 0 lets the system pick a free one. The acceptor is listening before the thread starts,
    // and thread_ is declared last so that io_ and acceptor_ exist by the time Serve uses them.
    explicit EchoServer(int spoilFrame = -1)
        : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)),
          thread_([this, spoilFrame] { Serve(spoilFrame); }) {}
    // Waits for Serve, which returns when the client closes the connection or when none has come
    // within 20 seconds.
    ~EchoServer() { thread_.join(); }

    std::string Port() const { return std::to_string(acceptor_.local_endpoint().port()); }

private:
    void Serve(int spoilFrame) {
        asio::ip::tcp::socket socket(io_);
        bool accepted = false;
        acceptor_.async_accept(socket, [&](const std::error_code& error) { accepted = !error; });
        // Returns as soon as the accept has finished, as there is no other work; the time limit
        // keeps a client that never connects from hanging the test.
        io_.run_for(std::chrono::seconds(20));
        if (!accepted) {
            return;
        }
        std::error_code error;
        std::vector<std::uint8_t> frame;
        for (int index = 0;; ++index) {
            std::uint8_t header[4];
            if (asio::read(socket, asio::buffer(header), error) != 4) {
                return;  // the client is done
            }
            // The length is little-endian and doesn't count these four bytes. The top byte is
            // widened first, since shifting it as an int could reach the sign bit.
            const std::uint32_t length = header[0] | header[1] << 8 | header[2] << 16 | std::uint32_t{header[3]} << 24;
            frame.assign(header, header + 4);
            frame.resize(4 + length);
            if (asio::read(socket, asio::buffer(frame.data() + 4, length), error) != length) {
                return;
            }
            if (index == spoilFrame) {
                // The first byte after the length. XOR with a nonzero value is sure to change it,
                // and the frame keeps its size, so later frames still line up.
                frame[4] ^= 0x5A;
            }
            asio::write(socket, asio::buffer(frame), error);
        }
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::thread thread_;
};

TEST(NetEchoClient, EveryEchoOfALoopbackServerMatches) {
    EchoServer server;
    const ProgramRun run = RunProgram(std::string(NET_ECHO_CLIENT) + " 127.0.0.1 " + server.Port() + " 60");
    EXPECT_EQ(run.out, "sent 60 received 60 mismatched 0\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(NetEchoClient, ASpoiledEchoIsCountedAndFailsTheRun) {
    // Counted from 0, so the eighth of the 20 frames comes back changed.
    EchoServer server(7);
    const ProgramRun run = RunProgram(std::string(NET_ECHO_CLIENT) + " 127.0.0.1 " + server.Port() + " 20");
    EXPECT_EQ(run.out, "sent 20 received 20 mismatched 1\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST(LunarDump, CoversTheWholeRangeOneLineADay) {
    const ProgramRun run = RunProgram(std::string(LUNAR_DUMP) + " 1900-01-31 2049-12-31");
    ASSERT_EQ(run.exitCode, 0);
    std::size_t lines = 0;
    std::size_t start = 0;
    std::string first, last;
    // Counts only lines that end in a newline.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = run.out.substr(start, end - start);
        if (lines == 0) {
            first = line;
        }
        last = line;
        ++lines;
    }
    // 150 years of 365 days and 37 leap days make 54787, less the 30 days before January 31.
    EXPECT_EQ(lines, 54757u);  // days from 1900-01-31 to 2049-12-31
    EXPECT_EQ(first.rfind(R"({"date":"1900-01-31","lunarYear":1900,"lunarMonth":1,"lunarDay":1,"leap":false,)"
                          R"("ChineseDateString":"农历一九零零年正月初一","GanZhiYearString":"庚子年",)",
                          0),
              0u)
        << first;
    EXPECT_NE(first.find(R"("CNDate":{"cnIntYear":1900,"cnIntMonth":1,"cnIntDay":1,"cnStrYear":"庚子",)"),
              std::string::npos)
        << first;
    EXPECT_EQ(last.rfind(R"({"date":"2049-12-31","lunarYear":2049,"lunarMonth":12,"lunarDay":7,)", 0), 0u) << last;
}

TEST(LunarDump, RefusesBadArguments) {
    // Exit code 2 is for arguments that make no range: a day that doesn't exist, or an end before
    // the start. A proper range that begins before the first convertible day gives 1.
    EXPECT_EQ(RunProgram(std::string(LUNAR_DUMP) + " 2021-02-30 2021-03-01 2>/dev/null").exitCode, 2);
    EXPECT_EQ(RunProgram(std::string(LUNAR_DUMP) + " 2021-03-02 2021-03-01 2>/dev/null").exitCode, 2);
    EXPECT_EQ(RunProgram(std::string(LUNAR_DUMP) + " 1900-01-30 1900-02-01 2>/dev/null").exitCode, 1);
}

}  // namespace
