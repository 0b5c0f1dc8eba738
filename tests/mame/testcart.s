; SPDX-License-Identifier: GPL-3.0-or-later
; A test cartridge for the Atari 5200: at its start address it writes SIGNATURE to RAM at
; SIGNATURE_ADDRESS, then spins. Reading those bytes back from the emulated machine proves that
; the emulator really mapped this image, ran its reset code and jumped through our start vector.
; Built with testcart.cfg; its size (4, 8, 16 or 32 KiB) comes from the linker's __CARTSIZE__.

SIGNATURE_ADDRESS = $0600
SIGNATURE_LENGTH  = 5

.segment "CODE"

start:
        ldx     #0
copy:   lda     signature,x
        sta     SIGNATURE_ADDRESS,x
        inx
        cpx     #SIGNATURE_LENGTH
        bne     copy
; Nothing else to do: the signature stays readable for as long as the machine runs.
forever:
        jmp     forever

signature:
        .byte   "Q52OK"
.assert * - signature = SIGNATURE_LENGTH, error, "signature length"

; The header the 5200's own BIOS reads from the top of the cartridge area.
.segment "HEADER"

; $BFE8-$BFFB: the title the BIOS shows, 20 ANTIC mode 7 characters. Mode 7 takes screen codes:
; for upper-case ASCII that is the code less $20, and a space is $00.
.macro  screen_text text
        .repeat .strlen(text), i
                .byte   .strat(text, i) - $20
        .endrepeat
.endmacro
title:  screen_text "QUORVELIN TEST CART "
.assert * - title = 20, error, "the title takes 20 characters"
; $BFFC: the year's digit; never shown, as $BFFD says to skip the title screen.
        screen_text "6"
; $BFFD: $FF skips the logo and title, so even a real BIOS hands over at once.
        .byte   $FF
; $BFFE/$BFFF: where the BIOS jumps, through JMP ($BFFE).
        .word   start
