; SPDX-License-Identifier: GPL-3.0-or-later
; A stand-in for the 5200's 2 KiB BIOS at $F800-$FFFF, so that the tests need no Atari ROM:
; at reset it does what little a cartridge needs and jumps through the cartridge's start vector.
; It draws no logo and reads no controllers.

CART_START_VECTOR = $BFFE

.segment "CODE"

reset:
        sei                     ; no interrupt before the cartridge sets up its own
        cld                     ; the 6502 powers up with decimal mode undefined
        ldx     #$FF
        txs
        jmp     (CART_START_VECTOR)

; The NMI (ANTIC) and IRQ (POKEY) vectors lead here, in case the cartridge enables either.
ignore_interrupt:
        rti

.segment "VECTORS"
        .word   ignore_interrupt        ; $FFFA NMI
        .word   reset                   ; $FFFC RESET
        .word   ignore_interrupt        ; $FFFE IRQ/BRK
