-- @params: @KEY INTEGER
-- Deletes one basket line.
DELETE FROM tb_sepet WHERE inckeyno = @KEY;
