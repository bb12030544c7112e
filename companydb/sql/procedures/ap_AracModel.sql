-- @params: @MARKA TEXT
-- Models of a vehicle make.
SELECT MODEL FROM TB_ARAC WHERE MARKA = @MARKA ORDER BY MODEL;
