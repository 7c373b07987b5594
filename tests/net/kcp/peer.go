// A peer that shares no code with ours: Debian's Go library for KCP behind a hand-written handshake.
//
//	kcp-peer (client|server) (outer|inner) PORT SIZE...
//
// The client sends an Echo of each size and expects them back. The server prints its port, expects the
// same messages, sends each back and waits for the FIN. Both lose some of the MSG datagrams on purpose,
// and exit with 1 on any byte that they did not expect.
package main

import (
	"bytes"
	"encoding/binary"
	"fmt"
	"log"
	"math/rand"
	"net"
	"os"
	"strconv"
	"time"

	kcp "github.com/xtaci/kcp-go"
)

const (
	syn, ack, fin, msg = 1, 2, 3, 4

	localConn     = 0x12345678
	echoOpcode    = 10001
	maxPiece      = 10000
	segmentHeader = 24
	lostPercent   = 10
	// Less than the tests wait for it, so that they hear why it gave up.
	patience = 8 * time.Second
)

var le = binary.LittleEndian

type peer struct {
	socket     *net.UDPConn
	remote     *net.UDPAddr
	remoteConn uint32
	protocol   *kcp.KCP
}

func require(ok bool, problem ...any) {
	if !ok {
		log.Fatalln(problem...)
	}
}

func number(text string) int {
	value, err := strconv.Atoi(text)
	require(err == nil, err)
	return value
}

// The KCP messages that carry the Echo with this index.
func encode(inner bool, index, size int) [][]byte {
	var message []byte
	if inner {
		message = le.AppendUint64(message, 1<<63+uint64(index))
	}
	message = le.AppendUint16(message, echoOpcode)
	if size > 0 {
		message = binary.AppendUvarint(append(message, 0x0A), uint64(size))
	}
	for i := 0; i < size; i++ {
		message = append(message, byte((index+i)%251))
	}
	if len(message) <= maxPiece {
		return [][]byte{message}
	}
	pieces := [][]byte{le.AppendUint32(make([]byte, 4), uint32(len(message)))}
	for ; len(message) > maxPiece; message = message[maxPiece:] {
		pieces = append(pieces, message[:maxPiece])
	}
	return append(pieces, message)
}

func (p *peer) send(kind byte, rest []byte) {
	_, err := p.socket.WriteToUDP(append(le.AppendUint32([]byte{kind}, localConn), rest...), p.remote)
	require(err == nil, err)
}

func (p *peer) sendRemoteConn(kind byte, rest ...byte) {
	p.send(kind, append(le.AppendUint32(nil, p.remoteConn), rest...))
}

// The next datagram, or nil if none comes in time.
func (p *peer) receive(wait time.Duration) []byte {
	buffer := make([]byte, 2048)
	p.socket.SetReadDeadline(time.Now().Add(wait))
	size, sender, err := p.socket.ReadFromUDP(buffer)
	if err != nil {
		return nil
	}
	require(size >= 9, "short datagram", buffer[:size])
	p.remote = sender
	return buffer[:size]
}

func (p *peer) connect() {
	for {
		p.sendRemoteConn(syn)
		if answer := p.receive(time.Second); answer != nil {
			require(len(answer) == 9 && answer[0] == ack && le.Uint32(answer[5:]) == localConn, "no ACK", answer)
			p.remoteConn = le.Uint32(answer[1:])
			return
		}
	}
}

func (p *peer) accept() {
	fmt.Println(p.socket.LocalAddr().(*net.UDPAddr).Port)
	request := p.receive(patience)
	require(len(request) == 9 && request[0] == syn && le.Uint32(request[5:]) == 0, "no SYN", request)
	p.remoteConn = le.Uint32(request[1:])
	p.sendRemoteConn(ack)
}

func (p *peer) startProtocol(inner bool) {
	p.protocol = kcp.NewKCP(p.remoteConn, func(buffer []byte, size int) {
		if rand.Intn(100) >= lostPercent {
			p.send(msg, buffer[:size])
		}
	})
	window, mtu := 256, 470
	if inner {
		window, mtu = 1024, 1400
	}
	p.protocol.NoDelay(1, 10, 2, 1)
	p.protocol.WndSize(window, window)
	p.protocol.SetMtu(mtu)
}

// The library wants one conversation id in both directions, so ours is checked and then replaced.
func (p *peer) input(segments []byte) {
	for rest := segments; len(rest) > 0; rest = rest[segmentHeader+le.Uint32(rest[20:]):] {
		require(le.Uint32(rest) == localConn, "wrong conversation", rest[:segmentHeader])
		le.PutUint32(rest, p.remoteConn)
	}
	require(p.protocol.Input(segments, true, false) == 0, "the library rejects", segments)
}

// Runs the protocol for a moment, and gives the messages that arrived and whether a FIN did.
func (p *peer) step() (messages [][]byte, closed bool) {
	p.protocol.Update()
	datagram := p.receive(5 * time.Millisecond)
	if datagram == nil || datagram[0] == syn || datagram[0] == ack {
		return nil, false
	}
	require(le.Uint32(datagram[1:]) == p.remoteConn && le.Uint32(datagram[5:]) == localConn, "wrong conns", datagram)
	if datagram[0] == fin {
		require(bytes.Equal(datagram[9:], make([]byte, 4)), "FIN with an error", datagram)
		return nil, true
	}
	require(datagram[0] == msg, "unknown type", datagram)
	if rand.Intn(100) >= lostPercent {
		p.input(datagram[5:])
	}
	for p.protocol.PeekSize() >= 0 {
		message := make([]byte, p.protocol.PeekSize())
		p.protocol.Recv(message)
		messages = append(messages, message)
	}
	return messages, false
}

func main() {
	require(len(os.Args) > 4, "usage: kcp-peer (client|server) (outer|inner) PORT SIZE...")
	time.AfterFunc(patience, func() { log.Fatalln("timed out") })
	isClient, inner := os.Args[1] == "client", os.Args[2] == "inner"
	var expected [][]byte
	for index, size := range os.Args[4:] {
		expected = append(expected, encode(inner, index, number(size))...)
	}

	loopback := net.IPv4(127, 0, 0, 1)
	p := &peer{remote: &net.UDPAddr{IP: loopback, Port: number(os.Args[3])}}
	local := p.remote
	if isClient {
		local = &net.UDPAddr{IP: loopback}
	}
	var err error
	p.socket, err = net.ListenUDP("udp4", local)
	require(err == nil, err)
	p.socket.SetReadBuffer(4 << 20)

	if isClient {
		p.connect()
	} else {
		p.accept()
	}
	p.startProtocol(inner)
	if isClient {
		for _, message := range expected {
			require(p.protocol.Send(message) == 0, "cannot send")
		}
	}

	for closed := false; !closed; {
		var messages [][]byte
		messages, closed = p.step()
		for _, message := range messages {
			require(len(expected) > 0 && bytes.Equal(message, expected[0]), "wrong message of", len(message), "bytes")
			expected = expected[1:]
			if !isClient {
				require(p.protocol.Send(message) == 0, "cannot send")
			}
		}
		if isClient && len(expected) == 0 {
			p.sendRemoteConn(fin, 0, 0, 0, 0)
			return
		}
	}
	require(len(expected) == 0, "closed early")
}
