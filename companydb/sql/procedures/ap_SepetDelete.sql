-- @params: @CARIKOD TEXT, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @TUMU BIT
-- Empties the customer's basket, or only the lines this user wrote.
DELETE FROM tb_sepet
WHERE cari_kodu = @CARIKOD
  AND (ifnull(@TUMU, 0) <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO));
