// The transfer of main.cpp, done by Debian's Go library for KCP. It prints the seconds of processor time
// that its own thread spent in the rounds, which leaves out the garbage collector's threads.
package main

import (
	"encoding/binary"
	"fmt"
	"log"
	"runtime"
	"syscall"
	"time"
	"unsafe"

	kcp "github.com/xtaci/kcp-go"
)

const (
	messageSize = 10000
	messages    = 10000
	window      = 1024
	intervalMs  = 10

	threadCPUClock = 3
)

func threadTime() time.Duration {
	var now syscall.Timespec
	syscall.RawSyscall(syscall.SYS_CLOCK_GETTIME, threadCPUClock, uintptr(unsafe.Pointer(&now)), 0)
	return time.Duration(now.Nano())
}

func main() {
	runtime.LockOSThread()
	var sender, receiver *kcp.KCP
	sender = kcp.NewKCP(1, func(buffer []byte, size int) { receiver.Input(buffer[:size], true, false) })
	receiver = kcp.NewKCP(1, func(buffer []byte, size int) { sender.Input(buffer[:size], true, false) })
	for _, connection := range []*kcp.KCP{sender, receiver} {
		connection.NoDelay(1, intervalMs, 2, 1)
		connection.WndSize(window, window)
	}
	outgoing, incoming := make([]byte, messageSize), make([]byte, messageSize)

	var spent time.Duration
	for sent, received := uint32(0), uint32(0); received < messages; {
		time.Sleep(intervalMs * time.Millisecond)
		start := threadTime()
		for ; sent < messages && sender.WaitSnd() < window; sent++ {
			binary.LittleEndian.PutUint32(outgoing[messageSize-4:], sent)
			sender.Send(outgoing)
		}
		sender.Update()
		for ; receiver.Recv(incoming) > 0; received++ {
			if binary.LittleEndian.Uint32(incoming[messageSize-4:]) != received {
				log.Fatalln("a message was lost")
			}
		}
		receiver.Update()
		spent += threadTime() - start
	}
	fmt.Println(spent.Seconds())
}
