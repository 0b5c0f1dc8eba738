-- SPDX-License-Identifier: GPL-3.0-or-later
-- MAME autoboot script: reads the test cartridge's signature out of the emulated 5200's RAM and
-- writes it to a file, so that a test outside MAME can tell that the cartridge it handed over
-- really ran.
--
-- The file, written whole (under another name, then renamed), holds:
--   line 1: "Q52OK" when the signature was read, otherwise "not seen: " and the bytes that were
--           there last, in hex;
--   line 2: "cart: " and the cartridge file MAME opened ("cart: " alone when none);
--   then "option NAME VALUE" for each of REPORTED_OPTIONS as the running machine has it (1 or 0
--   for a switch), so that a test can tell which of a launcher's options reached MAME.
-- Then MAME is ended from here, with status 0 when the signature was read, NOT_SEEN_STATUS when
-- it never appeared (and NO_FILE_STATUS, with no file, for a setting below that is no number or
-- a file that cannot be written): MAME 0.251 often crashes (SIGSEGV, status 139) when it
-- ends by itself or through machine:exit() with an autoboot script loaded.
--
-- Environment:
--   QUORVELIN_MAME_SIGNATURE  the file to write; when unset, "signature" in MAME's homepath,
--                             which mame_env.sh's ini sets to the home's .mame folder: so a
--                             MAME started by a program that passes on no environment still
--                             reports there
--   QUORVELIN_MAME_FRAMES     frames to wait for the signature before giving up (default 60)
--   QUORVELIN_MAME_LINGER     frames to go on running once the file is written (default 0), for
--                             a test that wants to see MAME still running after the cartridge did

local SIGNATURE = "Q52OK"
local SIGNATURE_ADDRESS = 0x0600
-- None of MAME's own exit statuses (0 to 9 in 0.251).
local NOT_SEEN_STATUS = 10
local NO_FILE_STATUS = 11
local REPORTED_OPTIONS = { "joystick", "mouse", "sound", "throttle", "frameskip", "debug", "video" }

local function frames_from(name, default)
    local value = os.getenv(name)
    if value == nil or value == "" then
        return default
    end
    local number = tonumber(value)
    if number == nil or number < 0 or number ~= math.floor(number) then
        io.stderr:write("signature.lua: " .. name .. " is no whole number of frames: " .. value
            .. "\n")
        os.exit(NO_FILE_STATUS)
    end
    return number
end

local output = os.getenv("QUORVELIN_MAME_SIGNATURE")
if output == nil or output == "" then
    output = manager.options.entries["homepath"]:value() .. "/signature"
end
local give_up_after = frames_from("QUORVELIN_MAME_FRAMES", 60)
local linger = frames_from("QUORVELIN_MAME_LINGER", 0)

local function read_ram()
    local program = manager.machine.devices[":maincpu"].spaces["program"]
    local text, hex = "", {}
    for i = 0, #SIGNATURE - 1 do
        local byte = program:read_u8(SIGNATURE_ADDRESS + i)
        text = text .. string.char(byte)
        hex[#hex + 1] = string.format("%02x", byte)
    end
    return text, table.concat(hex, " ")
end

local function cart_file()
    for _, image in pairs(manager.machine.images) do
        if image.brief_instance_name == "cart" then
            return image.filename or ""
        end
    end
    return ""
end

local function option_lines()
    local entries = manager.machine.options.entries
    local lines = {}
    for _, name in ipairs(REPORTED_OPTIONS) do
        local value = entries[name]:value()
        if type(value) == "boolean" then
            value = value and "1" or "0"
        end
        lines[#lines + 1] = "option " .. name .. " " .. tostring(value) .. "\n"
    end
    return table.concat(lines)
end

local function write_result(line)
    -- A test polling for the file never reads half of it.
    local partial = output .. ".partial"
    local file, problem = io.open(partial, "w")
    if file == nil then
        io.stderr:write("signature.lua: cannot write " .. partial .. ": " .. problem .. "\n")
        os.exit(NO_FILE_STATUS)
    end
    file:write(line, "\n", "cart: ", cart_file(), "\n", option_lines())
    file:close()
    local renamed, rename_problem = os.rename(partial, output)
    if not renamed then
        io.stderr:write("signature.lua: cannot rename to " .. output .. ": " .. rename_problem
            .. "\n")
        os.exit(NO_FILE_STATUS)
    end
end

local frames = 0
local exit_at = nil
local exit_status = 0

-- Once a frame is done the 6502 has run for a whole frame: the cartridge writes its signature
-- within microseconds of reset, so the first frame already shows it.
emu.register_frame_done(function()
    frames = frames + 1
    if exit_at == nil then
        local text, hex = read_ram()
        if text == SIGNATURE then
            write_result(SIGNATURE)
            exit_at, exit_status = frames + linger, 0
        elseif frames >= give_up_after then
            write_result("not seen: " .. hex)
            exit_at, exit_status = frames, NOT_SEEN_STATUS
        end
    end
    if exit_at ~= nil and frames >= exit_at then
        io.stdout:flush()
        os.exit(exit_status)
    end
end)
